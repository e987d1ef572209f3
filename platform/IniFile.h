// The settings-file class of the platform: an initialisation file of
// "[section]" heads and "key=value" lines, Windows-1252 text with CR LF line
// ends. Names, values and the path are the program's texts (Windows-1252).
//
// Section and key names compare without regard to letter case, accented
// letters of the code page included ("Liste lieux" and "Liste Lieux" are one
// section, "été" and "ÉTÉ" one key). A missing file, section or key reads as
// the default. Every write reads the file, changes the one value and replaces
// the whole file at once, holding the file's lock (platform/Verrou.h) from
// the read to the replacement, so that the writes of two running programs
// never lose each other's changes. Reads parse the file once and use that until the
// next write of the object; the program opens an object per operation, so
// nothing read outlives the operation.
//
// Writes are safe (platform/FichierAtomique.h): the new file is written
// beside the old one, flushed and renamed over it, so the file on disk is
// always either the old or the new whole file. A refused write shows the error box "Ne peut écrire dans
// <path>", leaves the old file as it was and returns false.
//
// Two reads of a value. ReadString gives at most its first 255 characters,
// as the platform always did and as the keys of the older program are read
// (site names, coordinates, flags); LireValeurComplete gives it whole, for
// the keys that can be longer (a horizon profile of a few thousand points).
// A write says which read its value is for, and nothing is written that
// that read would give back otherwise: a value longer than 255 characters
// for ReadString, or one holding a line break (which would end the line and
// start another key or section), refuses the whole write with the error box
// and the reason, the old file kept. Cutting the value instead would save
// what nobody asked for, silently; the caller is the one who can say why it
// is too long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniFile {
public:
    explicit IniFile(std::string FileName);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    const std::string& FileName() const { return fileName_; }

    // The value of the key, at most its first LongueurLue characters;
    // Default when the file, the section or the key is missing (or the file
    // unreadable).
    static constexpr std::size_t LongueurLue = 255;
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
    // The same, the value whole whatever its length.
    std::string LireValeurComplete(const std::string& Section, const std::string& Ident,
                                   const std::string& Default) const;

    // The value read as a decimal integer (leading blanks and a sign allowed,
    // nothing after the digits); Default when it is missing, not an integer or
    // beyond 32 bits.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                             std::int32_t Default) const;

    // Creates the file, section or key as needed, or replaces the value
    // (one to be read by ReadString). False after the error box when the
    // system refuses the write or the value would not read back as written.
    bool WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    bool WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);

    // The keys of a section with their whole values, in file order; none
    // when the file or the section is missing.
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& Section) const;
    // The names of the file's sections, in file order; none when it is missing.
    std::vector<std::string> Sections() const;

    // Several changes made by one replacement of the file, in their order:
    // the file on disk holds all of them or none (after the error box).
    struct Changement {
        enum class Genre { Ecrire, SupprimerCle, SupprimerSection };
        Genre genre;
        std::string Section, Cle, Valeur; // Cle unused to erase a section, Valeur only to write
        bool Complete = false;            // Valeur read by LireValeurComplete, not ReadString
    };
    // A value read by ReadString, and one read by LireValeurComplete.
    static Changement Ecrire(std::string Section, std::string Cle, std::string Valeur);
    static Changement EcrireComplete(std::string Section, std::string Cle, std::string Valeur);
    static Changement SupprimerCle(std::string Section, std::string Cle);
    static Changement SupprimerSection(std::string Section);
    bool Appliquer(const std::vector<Changement>& changements);

private:
    struct Lecture;
    const Lecture& Lu() const;

    std::string fileName_;
    mutable std::unique_ptr<Lecture> lu_; // the file as last parsed, if read since the last write
};

// Whether two section or key names are one name to the file (letter case
// ignored as described above).
bool MemeNom(std::string_view gauche, std::string_view droite);

} // namespace platform
