// The identity digest: every text written and every refusal of every
// calculation over the fixed draw of Generateur.cpp, hashed with SHA-256,
// against the digests the code gave before the numeric core was made faster
// (the precession's since its century terms count from the starting equinox;
// the local coordinates' since a star that sets in the day's last minutes
// shows its set just after 0 h too, and an event in the day's last half
// minute is written 23:59, not 00:00).
// A digit, a blank or a message changed anywhere in the draw changes the
// digest of its calculation and the whole digest.
#include "Generateur.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

namespace {

using empreinte::TAlea;

constexpr std::uint64_t Graine = 17;

struct TAttendu {
    const char* nom;
    const char* empreinte;  // SHA-256, hexadecimal
};

const TAttendu Attendus[] = {
    {"coordonnees",
     "f95a8e595e73651b58811901167667225ea8818b5ef45cc872e63fc89461f4d4"},
    {"calendrier-date",
     "59d88093b1ed66089790dd2205b53d3245ff5990a9adfa47b3353d1ca5de93eb"},
    {"calendrier-astro",
     "b13b645090844f1363fbe38c9d8f902506c021964727bd02bca62b546d4388c3"},
    {"calendrier-jour-julien",
     "60ac1e24be02bae16c202027069be71edbee97381b6bd47b6abe22eb91eca017"},
    {"precession",
     "885235fb120dcc8bdc6693b711d2d88343e8ea00bd3eecc93f4ff737253535f0"},
    {"separation",
     "ca4de74c5e1d49131904247be647d4532364d72c96d3f95d0682fee838ac9f9e"},
    {"distances",
     "cb39f3435bedc5265f273396283262781b4c9f487506a9a4e7c8c3b650437074"},
    {"intervalle",
     "0f65d9ed68ecab5a9a6e361726ca4a9d63b54e9dec90115e63ba935a537dd40e"},
    {"magnitude",
     "ffe17e1fc93062a9388c1f1e96b39ec8526d4fa2174464cddd9295096735cb7f"},
    {"poses",
     "19c2f8f5114bd856b9acf3f3db886cda2d89d6b4a598b2752e84bab7cbd41215"},
    {"diametre",
     "4406a8f413bc66906b57e58d7d9d53808ac92c38dc0f5198bc590e9e109a5d8d"},
};
const char* const EmpreinteTotale = "80a2577a888fd2665380944ae9b913b297a673bd26ae1e864886b49f468aa5da";

// One calculation's outcome as bytes: each text written with its result's
// number, then the refusal if any.
std::string Octets(const calculs::TResultat& r)
{
    std::string s;
    for (const calculs::TEcrit& e : r.ecrits) {
        s += static_cast<char>('A' + e.sortie);
        s += e.texte;
        s += '\0';
    }
    if (r.refus) {
        s += '!';
        for (const int n : {r.refus->champ, static_cast<int>(r.refus->marque), r.refus->debut, r.refus->longueur})
            s += std::to_string(n) + ',';
        s += r.refus->message;
    }
    s += '\n';
    return s;
}

std::string Hexa(const QCryptographicHash& h)
{
    return h.result().toHex().toStdString();
}

TEST(Empreinte, ChaqueCalculDonneLesTextesDAvant)
{
    const auto calculs = empreinte::Calculs();
    ASSERT_EQ(calculs.size(), std::size(Attendus));
    TAlea alea(Graine);
    QCryptographicHash totale(QCryptographicHash::Sha256);
    for (std::size_t i = 0; i < calculs.size(); ++i) {
        SCOPED_TRACE(calculs[i].nom);
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (std::size_t n = 0; n < calculs[i].tirages; ++n) {
            const std::string octets = Octets(calculs[i].tirer(alea));
            h.addData(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
            totale.addData(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
        }
        EXPECT_STREQ(calculs[i].nom, Attendus[i].nom);
        EXPECT_EQ(Hexa(h), Attendus[i].empreinte);
    }
    EXPECT_EQ(Hexa(totale), EmpreinteTotale);
}

} // namespace
