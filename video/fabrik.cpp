// SPDX-License-Identifier: GPL-3.0-or-later
// The module's plug-in object. The program reads its data, the interface's id and version,
// before it loads the module; the build writes the version into video.json.
#include "schnittstelle/videoschnittstelle.h"
#include "video/film.h"
#include "video/verfolger.h"

#include <QObject>

class Videoplugin final : public QObject, public Videomodul
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARABOLIX_VIDEOMODUL_IID FILE "video.json")
    Q_INTERFACES(Videomodul)

public:
    Filmoeffnung Oeffne(std::unique_ptr<QIODevice> datei) override
    {
        return OeffneFilm(std::move(datei));
    }
    Verfolgungsende Verfolge(Film& film, int anfang, int ende, QPointF ball,
                             const Verfolgungsmeldung& melde) override
    {
        return VerfolgeBall(film, anfang, ende, ball, melde);
    }
};

#include "fabrik.moc"
