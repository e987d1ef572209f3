#include "platform/Icone.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace platform {

namespace {

// The sizes drawn for the window frames and task bars, built into the
// program as resources.
constexpr int Tailles[] = {16, 32, 48, 64};

} // namespace

ChargementIcone::ChargementIcone()
    : fil_([this] {
          for (const int taille : Tailles)
              images_.emplace_back(QStringLiteral(":/orvalis/orvalis-%1.png").arg(taille));
      })
{
}

ChargementIcone::~ChargementIcone()
{
    if (fil_.joinable())
        fil_.join();
}

void ChargementIcone::Poser()
{
    if (fil_.joinable())
        fil_.join();
    QIcon icone;
    for (const QImage& image : images_)
        icone.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icone);
}

} // namespace platform
