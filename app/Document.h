#pragma once
// The catalogue document as the shell uses it: built from the folders to search for the three
// catalogue files, it reports what kept the catalogue from loading.
//
// STAND-IN for the lead: this header carries only the document's interface (and finds the files
// without reading them) until the catalogue document lands; at the merge its whole content
// becomes `#include "sky/VeskDoc.h"`.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

struct CCatalogueError {
    std::string file;
    int record = 0; // 1-based; 0 when the fault is not in a record
    enum class Kind {
        Missing,
        Unreadable,
        NotANumber,
        TooManyStars,
        BadConstellation,
        WordTooLong,
        TooFewLabels,
    } kind = Kind::Missing;
    std::string detail; // the offending text as read, if any
};

class CVeskDoc {
public:
    explicit CVeskDoc(std::vector<std::string> searchDirs) {
        for (const char* file : {"stars.dat", "cnames.dat", "conlines.dat"}) {
            if (!Found(file, searchDirs)) {
                m_loadError = CCatalogueError{file, 0, CCatalogueError::Kind::Missing, {}};
                return;
            }
        }
    }

    bool OnNewDocument() { return true; }
    const std::optional<CCatalogueError>& LoadError() const { return m_loadError; }

    int m_starCount = 0;

private:
    static bool Found(const std::string& file, const std::vector<std::string>& dirs) {
        if (std::ifstream(file))
            return true;
        for (const std::string& dir : dirs) {
            if (std::ifstream(dir + "/" + file))
                return true;
        }
        return false;
    }

    std::optional<CCatalogueError> m_loadError;
};
