; follower set-up: request $6D, then display key 16, action 29 variant 53 and
; the placement on the parent (entered on an OR of the word below the stack)
        org     $025110
        ori.w   #$6000, -34(a7,a2.l)    ; 025110
        move.w  #$006D, d0              ; 025116
        jsr     $6AA8.w                 ; 02511A
        move.w  #16, 44(a4)             ; 02511E
        move.w  #29, 112(a4)            ; 025124
        move.w  #53, 114(a4)            ; 02512A
        bra.w   $024CF2                 ; 025130
