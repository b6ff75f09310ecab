; Automatic side: a random delay of 10 to 73 frames, then the state $01C296.
        org     $01C27E
        jsr     $2B2C.w                 ; 01C27E random byte
        andi.w  #$3F, d0                ; 01C282
        addi.w  #10, d0                 ; 01C286
        move.w  d0, 210(a4)             ; 01C28A
        move.l  #$0001C296, (a4)        ; 01C28E
        rts                             ; 01C294
