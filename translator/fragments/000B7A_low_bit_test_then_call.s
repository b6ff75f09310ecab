; low bit of D0: set, return through $000BE2; clear, the call of $000E46
        org     $000B7A
        andi.w  #1, d0                  ; 000B7A
        bne.s   $000BE2                 ; 000B7E
        bsr.w   $000E46                 ; 000B80
