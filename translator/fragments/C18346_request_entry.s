; Selects entry D0.w of the 12-byte table at $C1F03E.
        org     $C18344
        filler  2                       ; C18344 the fragment starts at C18346
        move.w  #12, d1                 ; C18346
        mulu.w  d1, d0                  ; C1834A
        addi.l  #$00C1F03E, d0          ; C1834C
        move.l  d0, $9E8(a5)            ; C18352
        move.w  #1, $9E6(a5)            ; C18356
        rts                             ; C1835C
