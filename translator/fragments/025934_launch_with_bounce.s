; launch: speed by facing, height speed word 2, gravity $5800; each frame the
; vertical step, on landing the bounce handler $025976
        org     $025934
        move.l  #$FFFD8000, d0          ; 025934
        btst    #0, 49(a4)              ; 02593A
        beq.s   $025944                 ; 025940
        neg.l   d0                      ; 025942
        move.w  #2, 88(a4)              ; 025944
        move.l  #$00005800, 92(a4)      ; 02594A
        move.l  d0, 80(a4)              ; 025952
        move.l  #$0002595C, (a4)        ; 025956
        jsr     $2F34.w                 ; 02595C
        bne.s   $025986                 ; 025960
        move.w  #3, 88(a4)              ; 025962
        move.l  #$00025976, (a4)        ; 025968
        move.w  #20, 210(a4)            ; 02596E
        bra.s   $025986                 ; 025974
