; scene change: the branch to the shared hand-over
        org     $01EE00
        filler  2                       ; 01EE00
        .word   $0500                   ; 01EE02 last word of a store to the frame record's handler
        bra.w   $01F9DE                 ; 01EE04
