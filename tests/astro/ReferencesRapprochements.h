// Made by tools/ephemerides/references_rapprochements.py from PyEphem 4.1.4 and pyerfa 2.0.0.1; do not edit.
#pragma once

#include <vector>

namespace references {

struct TSiteRapprochement {
    const char* nom;
    double latitude, longitude, altitude;  // degrees (east), metres
};

inline const std::vector<TSiteRapprochement> SitesRapprochements = {
    {"Paris", 48.8333, 2.3333, 35},
    {"Sydney", -33.8700, 151.2100, 40},
    {"Quito", -0.2200, -78.5100, 2850},
    {"Reykjavik", 64.1500, -21.9500, 10},
    {"Tokyo", 35.6800, 139.6900, 40},
    {"Le Cap", -33.9200, 18.4200, 10},
};

struct TRapprochementReference {
    const char* site;
    const char* a;
    const char* b;
    double jj;          // UTC Julian Day of the least separation
    double separation;  // degrees, topocentric
};

inline const std::vector<TRapprochementReference> Rapprochements = {
    {"Paris", "Lune", "Vénus", 2416996.384643, 3.48663},
    {"Sydney", "Lune", "Jupiter", 2446994.653979, 3.98872},
    {"Quito", "Lune", "Regulus", 2467631.835067, 1.61644},
    {"Reykjavik", "Lune", "Mars", 2485640.898960, 2.82049},
    {"Tokyo", "Lune", "Pléiades", 2433528.011289, 0.20942},
    {"Le Cap", "Lune", "Antarès", 2479743.946002, 4.97744},
    {"Paris", "Lune", "Saturne", 2461063.863860, 2.90287},
    {"Paris", "Lune", "Amas de la Ruche", 2461455.838309, 1.07651},
    {"Sydney", "Lune", "Épi", 2419495.292516, 2.02969},
    {"Paris", "Jupiter", "Saturne", 2459205.268439, 0.10188},
    {"Sydney", "Vénus", "Jupiter", 2460005.710560, 0.49002},
    {"Quito", "Mars", "Saturne", 2459674.569784, 0.30572},
    {"Tokyo", "Mercure", "Vénus", 2423014.886829, 0.96358},
    {"Reykjavik", "Vénus", "Regulus", 2453984.680954, 0.72339},
    {"Le Cap", "Mars", "Épi", 2487652.157263, 2.81406},
    {"Paris", "Vénus", "Pléiades", 2458943.516461, 0.27185},
    {"Tokyo", "Mars", "Jupiter", 2460537.116492, 0.30561},
    {"Le Cap", "Mercure", "Saturne", 2487961.268640, 3.06261},
    {"Quito", "Jupiter", "Amas de la Ruche", 2439671.065784, 0.67600},
};

struct TContactReference {
    double jj;
    bool debut;    // disappearance
    double angle;  // position angle on the limb, degrees
};

struct TOccultationReference {
    const char* site;
    const char* corps;
    double debut, fin;  // the span scanned, UTC Julian Days
    std::vector<TContactReference> contacts;
};

inline const std::vector<TOccultationReference> Occultations = {
    {"Paris", "Regulus", 2461041.5, 2461771.5, {
        {2461047.174043, true, 54.12},
        {2461047.191855, false, 344.33},
        {2461129.260202, true, 108.56},
        {2461129.309180, false, 312.24},
    }},
    {"Paris", "Alcyone", 2461041.5, 2461771.5, {
        {2461122.830679, true, 128.03},
        {2461122.849518, false, 197.11},
        {2461177.594006, true, 66.25},
        {2461177.623399, false, 265.96},
        {2461232.442859, true, 105.86},
        {2461232.469178, false, 227.20},
        {2461314.224784, true, 113.95},
        {2461314.249111, false, 218.86},
        {2461368.983711, true, 72.63},
        {2461369.012372, false, 267.35},
        {2461423.869687, true, 116.74},
        {2461423.893160, false, 221.54},
        {2461505.648632, true, 71.22},
        {2461505.678378, false, 266.86},
        {2461560.399447, true, 62.27},
        {2461560.427166, false, 283.17},
        {2461615.220747, true, 108.81},
        {2461615.248436, false, 238.79},
        {2461642.453604, true, 106.07},
        {2461642.484838, false, 219.71},
        {2461697.002541, true, 19.51},
        {2461697.015846, false, 328.53},
        {2461751.727816, true, 57.29},
        {2461751.758099, false, 295.96},
    }},
    {"Paris", "Électre", 2461041.5, 2461406.5, {
        {2461095.620913, true, 143.95},
        {2461095.635571, false, 200.35},
        {2461122.790511, true, 82.51},
        {2461122.822093, false, 244.72},
        {2461177.567415, true, 32.03},
        {2461177.588152, false, 301.94},
        {2461232.409576, true, 75.43},
        {2461232.439215, false, 259.45},
        {2461314.189383, true, 81.56},
        {2461314.219378, false, 253.19},
        {2461368.954811, true, 48.93},
        {2461368.979425, false, 292.53},
    }},
    {"Paris", "Maïa", 2461041.5, 2461406.5, {
        {2461095.627235, true, 85.13},
        {2461095.657909, false, 258.75},
        {2461122.809046, true, 42.17},
        {2461122.837045, false, 283.92},
        {2461150.222909, true, 161.36},
        {2461150.230112, false, 179.82},
        {2461205.083107, true, 133.68},
        {2461205.109752, false, 210.24},
        {2461232.429482, true, 26.80},
        {2461232.448652, false, 307.16},
        {2461287.034882, true, 129.63},
        {2461287.058131, false, 218.53},
        {2461314.208243, true, 34.81},
        {2461314.230796, false, 298.98},
        {2461341.540743, true, 135.26},
        {2461341.564588, false, 190.64},
    }},
    {"Sydney", "Antarès", 2459945.5, 2460310.5, {
    }},
    {"Tokyo", "Aldébaran", 2457754.5, 2458119.5, {
        {2457763.125800, true, 92.16},
        {2457763.172805, false, 257.52},
        {2457844.906289, true, 88.70},
        {2457844.953647, false, 261.01},
        {2457899.681298, true, 155.51},
        {2457899.694312, false, 183.62},
        {2457954.485770, true, 106.20},
        {2457954.535071, false, 228.51},
        {2458063.615787, true, 88.15},
        {2458063.643608, false, 259.58},
        {2458118.519212, true, 72.68},
        {2458118.546290, false, 271.78},
    }},
    {"Quito", "Épi", 2449353.5, 2449718.5, {
        {2449522.258520, true, 59.10},
        {2449522.280298, false, 342.52},
        {2449576.820209, true, 94.57},
        {2449576.847195, false, 287.63},
        {2449631.519313, true, 87.16},
        {2449631.551644, false, 295.04},
        {2449686.422118, true, 110.22},
        {2449686.451949, false, 270.65},
    }},
    {"Le Cap", "Antarès", 2461406.5, 2461771.5, {
        {2461464.824386, true, 23.28},
        {2461464.847420, false, 334.58},
        {2461519.451682, true, 140.33},
        {2461519.501743, false, 252.87},
        {2461601.330752, true, 112.20},
        {2461601.394194, false, 260.14},
    }},
    {"Reykjavik", "Aldébaran", 2457388.5, 2457754.5, {
        {2457407.638110, true, 9.05},
        {2457407.647191, false, 342.92},
    }},
    {"Paris", "Vénus", 2461041.5, 2461771.5, {
        {2461297.894596, true, 119.57},
        {2461297.940994, false, 302.12},
    }},
    {"Paris", "Jupiter", 2461041.5, 2461406.5, {
        {2461292.275849, true, 69.78},
        {2461292.299529, false, 332.48},
    }},
    {"Sydney", "Saturne", 2460310.5, 2460676.5, {
        {2460434.460532, true, 332.59},
        {2460434.473513, false, 304.17},
        {2460489.038606, true, 100.32},
        {2460489.070433, false, 205.94},
    }},
};

} // namespace references
