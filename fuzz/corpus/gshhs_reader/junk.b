not a shoreline file, only text
