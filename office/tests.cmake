# office tests
