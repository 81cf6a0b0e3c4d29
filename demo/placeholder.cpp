// Placeholder until the demonstration's first module lands.
