// Placeholder until this layer's first module lands.
