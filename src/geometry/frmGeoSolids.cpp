// Formula schematics and result drawings of the solids.

#include "geometry/frmGeo.h"

#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

void frmGeo::SphereFigure() { Picture1->Cls(); }
void frmGeo::GeoSphereSchematic() { SphereFigure(); Okvir(); }
void frmGeo::GeoSphereDrawing() { SphereFigure(); Okvir(); }
void frmGeo::EllipsoidFigure(bool) { Picture1->Cls(); }
void frmGeo::GeoEllipsoidSchematic() { EllipsoidFigure(true); Okvir(); }
void frmGeo::GeoEllipseSchematic() { Picture1->Cls(); Okvir(); }
void frmGeo::GeoEllipsoidDrawing(const QString &) { EllipsoidFigure(true); Okvir(); }
void frmGeo::GeoEllipseDrawing() { Picture1->Cls(); Okvir(); }
void frmGeo::SphereFrustumFigure() { Picture1->Cls(); }
void frmGeo::GeoSphereFrustumSchematic() { SphereFrustumFigure(); Okvir(); }
void frmGeo::GeoSphereFrustumDrawing() { SphereFrustumFigure(); Okvir(); }
void frmGeo::ConeFrustumFigure() { Picture1->Cls(); }
void frmGeo::GeoConeFrustumSchematic() { ConeFrustumFigure(); Okvir(); }
void frmGeo::GeoConeFrustumDrawing() { ConeFrustumFigure(); Okvir(); }
void frmGeo::ConeFigure() { Picture1->Cls(); }
void frmGeo::GeoConeSchematic() { ConeFigure(); Okvir(); }
void frmGeo::GeoConeDrawing() { ConeFigure(); Okvir(); }
