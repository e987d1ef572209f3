/*
 * Draws random texts to type into a field, with one generator passed along by reference through
 * each helper. Half of the texts are the field's default with a single digit redrawn; the others
 * come from one of seventeen equally likely cases. In a given build the same seed gives the same
 * texts. Adding, removing or moving a draw therefore changes the texts that follow it for that
 * seed.
 */
#include "tests/random/Alea.h"

#include <QStringList>

#include <vector>

namespace {

QString Choix(Alea& alea, const QStringList& liste)
{
    // The list must not be empty, since Tirage needs a bound of at least 1.
    return liste[Tirage(alea, int(liste.size()))];
}

QString Chiffres(Alea& alea, int n)
{
    QString texte;
    for (int i = 0; i < n; ++i)
        texte += QChar(u'0' + Tirage(alea, 10));
    return texte;
}

QString ChiffresEtSeparateurs(Alea& alea)
{
    QString texte = Chiffres(alea, 1 + Tirage(alea, 12));
    const QString separateurs = QStringLiteral(" .:-,<e+");
    // Inserts zero to three separators. The bound is the size plus one because the end is a valid
    // place too: "1234" offers five places, 0 to 4. The size grows with each insertion, so
    // separators may end up side by side or at the very start.
    for (int n = Tirage(alea, 4); n > 0; --n)
        texte.insert(Tirage(alea, int(texte.size()) + 1), separateurs[Tirage(alea, int(separateurs.size()))]);
    return texte;
}

QString Exposant(Alea& alea)
{
    // Half of the draws take a listed value, such as 1e308, which a double still holds, or 1e4000,
    // which it does not. The others are built from parts, such as "-7.123e+4321", with an exponent
    // up to 4999.
    if (Tirage(alea, 2))
        return Choix(alea, {"1e4000", "1e-4000", "-1e4000", "-1e-4000", "1E38", "1.7e38", "1.8e38", "-3e-39",
                            "2.9e-39", "1e-45", "9.9e4931", "1e4933", "1e308", "4e-4951", "1e+99999"});
    const QString signe = Tirage(alea, 2) ? QStringLiteral("-") : QString();
    const QString signeExposant = Tirage(alea, 2) ? QStringLiteral("-") : QStringLiteral("+");
    return signe + Chiffres(alea, 1) + '.' + Chiffres(alea, 3) + 'e' + signeExposant
           + QString::number(Tirage(alea, 5000));
}

// The ends of the range of reals and just beyond, and the range of the
// 16-bit integer fields.
QString Limite(Alea& alea)
{
    return Choix(alea, {"1.7e38", "-1.7e38", "1.7014118e38", "1.8e38", "2.9e-39", "-2.9e-39", "2.8e-39",
                        "32767", "-32768", "32768", "-32769", "65535"});
}

QString NonNombre(Alea& alea)
{
    return Choix(alea, {"nan", "NaN", "-nan", "inf", "-inf", "+INF", "Infinity", "1.#INF", "1.#QNAN", "0x10", "$FF"});
}

QString Zero(Alea& alea)
{
    return Choix(alea, {"-0", "+0", "0", "-0.0", "0e0", "-0:00:00", "00", "-00-00-0000", "00:00"});
}

QString NonAscii(Alea& alea, const QString& modele)
{
    // The emoji takes two QChar units and is inserted whole. The Arabic-Indic and full-width
    // digits satisfy QChar::isDigit without being ASCII, so code that relies on that test alone
    // lets them through.
    const QString etranger = Choix(alea, {"é", "€", "😀", "°", "²", "٣", "１", "\u00a0", "ÿ", "\u200b"});
    QString texte = modele;
    texte.insert(Tirage(alea, int(texte.size()) + 1), etranger);
    return texte;
}

QString Long(Alea& alea)
{
    if (Tirage(alea, 2))
        return Chiffres(alea, 300);
    QString texte;
    // The 95 values from the blank upwards are the printable ASCII characters, ending at '~'.
    for (int i = 0; i < 300; ++i)
        texte += QChar(u' ' + Tirage(alea, 95));
    return texte;
}

// The default text with some digits changed, a sign changed or the digits
// pushed to an extreme: the field's format, near and beyond its limits.
QString Variante(Alea& alea, const QString& modele)
{
    QString texte = modele;
    // 0 turns each digit into 9 and 1 turns each into 0, so "12:30" becomes "99:99" or "00:00".
    // With 2 or 3, each digit has one chance in two of being redrawn.
    const int extreme = Tirage(alea, 4);
    for (QChar& c : texte) {
        if (!c.isDigit())
            continue;
        if (extreme == 0)
            c = u'9';
        else if (extreme == 1)
            c = u'0';
        else if (Tirage(alea, 2))
            c = QChar(u'0' + Tirage(alea, 10));
    }
    // One time in four the leading sign is reversed, or one is put in front when there is none.
    if (Tirage(alea, 4) == 0 && !texte.isEmpty()) {
        if (texte[0] == u'+' || texte[0] == u'-')
            texte[0] = texte[0] == u'+' ? u'-' : u'+';
        else
            texte.prepend(Tirage(alea, 2) ? u'-' : u'+');
    }
    // One time in six the text grows by one character, which can take it past the length of its
    // format.
    if (Tirage(alea, 6) == 0)
        texte += Tirage(alea, 2) ? QStringLiteral("<") : Chiffres(alea, 1);
    return texte;
}

QString Reel(Alea& alea)
{
    const QString signe = Tirage(alea, 3) == 0 ? QStringLiteral("-") : QString();
    // One to five digits, then zero to three decimals, so "12.e-7" can come out. The exponent runs
    // from -45 to 45.
    return signe + Chiffres(alea, 1 + Tirage(alea, 5)) + '.' + Chiffres(alea, Tirage(alea, 4)) + 'e'
           + QString::number(Tirage(alea, 91) - 45);
}

// The default text with one digit changed: mostly valid, so that most
// calculations go past the first checks.
QString Retouche(Alea& alea, const QString& modele)
{
    QString texte = modele;
    std::vector<int> chiffres;
    for (int i = 0; i < texte.size(); ++i)
        if (texte[i].isDigit())
            chiffres.push_back(i);
    // A text without digits is returned as it is, which also keeps Tirage from a bound of 0. The
    // digit drawn may equal the old one, so the result can be the default text itself.
    if (!chiffres.empty())
        texte[chiffres[Tirage(alea, int(chiffres.size()))]] = QChar(u'0' + Tirage(alea, 10));
    return texte;
}

} // namespace

int Tirage(Alea& alea, int n)
{
    // Both ends of the distribution are included, hence n - 1. n must be at least 1, as 0 would
    // ask for the invalid range 0 to -1.
    return std::uniform_int_distribution<int>(0, n - 1)(alea);
}

QString TexteAleatoire(Alea& alea, const QString& modele)
{
    if (Tirage(alea, 2))
        return Retouche(alea, modele);
    // Cases 0 to 11 have one chance in seventeen each. The default takes the other five values, 12
    // to 16, so Variante comes up more often than any other single case.
    switch (Tirage(alea, 17)) {
    case 0: return {};
    case 1: return QString(1 + Tirage(alea, 5), u' ');
    case 2: return Choix(alea, {"+", "-", "+-", "-+", "--", ".", "e", ":"});
    case 3: return ChiffresEtSeparateurs(alea);
    case 4: return Exposant(alea);
    case 5: return NonNombre(alea);
    case 6: return Zero(alea);
    case 7: return NonAscii(alea, modele);
    case 8: return Long(alea);
    case 9: return Reel(alea);
    case 10: return modele.chopped(modele.isEmpty() ? 0 : 1);
    case 11: return Limite(alea);
    default: return Variante(alea, modele);
    }
}
