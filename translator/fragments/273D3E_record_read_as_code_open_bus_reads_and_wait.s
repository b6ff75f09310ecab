; palette records read as code: D0.b := D1.b | $EE, D4 := D4.w times the open-bus word at
; $FFFCFC, a word load into D4 from (A0)+, D0.b |= $08, the open-bus word at $FFF8F8 loaded
; into D4 and replaced by D0.b zero-extended (rotated out and back, and an OR of 0), D0.b :=
; D1.b, an add of 0 to D7.b that clears X, 7 added to the byte below A2, then a branch to itself
        org     $273D3E
        move.b  d1, d0                 ; 273D3E
        ori.b   #$EE, d0               ; 273D40
        mulu.w  $FCFC.w, d4            ; 273D44
        move.w  (a0)+, d4              ; 273D48
        ori.b   #$08, d0               ; 273D4A
        move.w  $F8F8.w, d4            ; 273D4E
        moveq   #0, d4                 ; 273D52
        move.b  d0, d4                 ; 273D54
        rol.l   #8, d4                 ; 273D56
        ror.l   #8, d4                 ; 273D58
        .word   $0004,$0000            ; 273D5A ori.b #0,d4
        move.b  d1, d0                 ; 273D5E
        .word   $0607,$0000            ; 273D60 addi.b #0,d7
        addq.b  #7, -(a2)              ; 273D64
        bra.s   $273D66                ; 273D66
