; The attribute record (obj_attr_ptr, +422) of the record in A0 into A0 before the halving at $012D50.
        org     $012D4C
        movea.l 422(a0), a0             ; 012D4C
