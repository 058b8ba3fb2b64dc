#pragma once
// The module of shared operations on a drawing's DOM, gathered from one
// file per concept. Its operations are static: TFunXML::NewId(...) works.

#include "document/XmlAtrybuty.h"
#include "document/XmlCData.h"
#include "document/XmlImport.h"
#include "document/XmlKolekcje.h"
#include "document/XmlSchowek.h"
#include "document/XmlStruktura.h"
#include "document/XmlSzukanie.h"

class TFunXML : public TFunXMLAtrybuty, public TFunXMLStruktura, public TFunXMLSzukanie, public TFunXMLCData,
                public TFunXMLKolekcje, public TFunXMLImport, public TFunXMLSchowek {};
