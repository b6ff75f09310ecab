; reset of both sides: the shown gauge one below the gauge, the shown values
; and score marked as unknown, the side flags cleared
        org     $021CC0
        move.w  $238(a5), d0            ; 021CC0
        subq.w  #1, d0                  ; 021CC4
        move.w  d0, $250(a5)            ; 021CC6
        move.w  $438(a5), d0            ; 021CCA
        subq.w  #1, d0                  ; 021CCE
        move.w  d0, $450(a5)            ; 021CD0
        move.w  #$FFFF, $24E(a5)        ; 021CD4
        move.w  #$FFFF, $44E(a5)        ; 021CDA
        move.w  #$FFFF, $256(a5)        ; 021CE0
        move.w  #$FFFF, $456(a5)        ; 021CE6
        move.l  #$FFFFFFFF, $200(a5)    ; 021CEC
        move.l  #$FFFFFFFF, $400(a5)    ; 021CF4
        move.w  #$FFFF, $20C(a5)        ; 021CFC
        move.w  #$FFFF, $40C(a5)        ; 021D02
        move.b  #$FF, $6798(a5)         ; 021D08
        clr.b   $6812(a5)               ; 021D0E
        andi.b  #$7F, $283A(a5)         ; 021D12
        rts                             ; 021D18
