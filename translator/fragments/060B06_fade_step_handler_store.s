; The fade step's handler store; the step follows at $060B0C.
        org     $060B06
        move.l  #$00060B0C, (a4)        ; 060B06
