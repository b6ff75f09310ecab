; installs the wave-motion handler and runs its first step
        org     $050808
        filler  2                      ; 050808 the code starts at 05080A
        move.l  #$00050810, (a4)       ; 05080A
        bsr.w   $050818                ; 050810
