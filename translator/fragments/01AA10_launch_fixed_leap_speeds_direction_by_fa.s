; launch: fixed leap speeds, direction by facing, action 7 restarted
        org     $01AA10
        move.w  #$0050, 210(a4)         ; 01AA10
        btst    #0, 368(a4)             ; 01AA16
        beq.w   $01AA26                 ; 01AA1C
        move.w  #$00F0, 210(a4)         ; 01AA20
        move.l  #$00050000, 80(a4)      ; 01AA26
        move.l  #$000A0000, 88(a4)      ; 01AA2E
        move.l  #$00008000, 92(a4)      ; 01AA36
        btst    #0, 49(a4)              ; 01AA3E
        bne.w   $01AA4C                 ; 01AA44
        neg.l   80(a4)                  ; 01AA48
        move.w  #7, 114(a4)             ; 01AA4C
        move.w  #$FFFF, 120(a4)         ; 01AA52
        jsr     $4D50.l                 ; 01AA58
