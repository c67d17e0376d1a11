#pragma once
// Tells the user about a failure of the local database that no caller could handle: a critical
// log line and a modal box "DataLayerException" with its text. The client goes on.
class DataLayerException;

class DataLayerExceptionBox {
 public:
  DataLayerExceptionBox() = delete;

  static void show(const DataLayerException& exception);
};
