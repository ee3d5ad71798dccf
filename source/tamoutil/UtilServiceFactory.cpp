/*
 * Hands out pointers to file-level objects that the library itself owns, so a caller must not
 * delete what it gets.
 */
#include "tamoutil/UtilServiceFactory.h"

#include "tamoutil/PropertiesService.h"

namespace {

PropertiesService propertiesService;
GuiService guiService;

}  // namespace

UtilService::~UtilService() = default;

UtilService* UtilServiceFactory::getService(int number) {
  switch (number) {
    case kPropertiesService:
      return &propertiesService;
    case kGuiService:
      return &guiService;
    default:
      return nullptr;
  }
}
