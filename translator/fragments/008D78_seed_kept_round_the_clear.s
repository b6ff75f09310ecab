; The random seed word pushed before the first 256 bytes of work RAM are
; cleared.
        org     $008D78
        move.w  -$7F68(a5), -(a7)       ; 008D78
