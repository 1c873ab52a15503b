"""Drawing, packing and animating: the parts that several steps share."""
