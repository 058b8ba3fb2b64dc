#pragma once
// What the document tests include: the document's trees, drawings from
// text, the report catcher and the ids of nodes from the test support.

#include "document/DrzewoXml.h"
#include "document/Rysunek.h"
#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>
