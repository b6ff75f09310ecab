; Recoil of the moving object: speed from the table at $016DBA with the sign
; of the old speed, animation 63, then the spawn or the state hand-over.
        org     $016A50
        jsr     $013054.l               ; 016A50
        andi.b  #$9F, 226(a4)           ; 016A56
        andi.b  #$FE, 49(a4)            ; 016A5C facing bit cleared
        move.l  80(a4), d0              ; 016A62 old speed
        lea     $016DBA.l, a0           ; 016A66
        move.l  (a0), 80(a4)            ; 016A6C
        move.w  4(a0), 84(a4)           ; 016A70
        move.w  6(a0), 210(a4)          ; 016A76
        tst.l   d0                      ; 016A7C
        bpl.w   $016A8C                 ; 016A7E
        ori.b   #1, 49(a4)              ; 016A82
        neg.l   80(a4)                  ; 016A88
        clr.b   294(a4)                 ; 016A8C
        move.w  #63, 114(a4)            ; 016A90 action variant
        move.w  #$FFFF, 120(a4)         ; 016A96 restart the animation
        jsr     $004D50.l               ; 016A9C
        move.l  #$00016AA8, (a4)        ; 016AA2
        move.l  80(a4), d0              ; 016AA8
        move.w  84(a4), d1              ; 016AAC
        jsr     $002DF4.l               ; 016AB0 speed scale
        move.l  d0, 80(a4)              ; 016AB6
        add.l   d0, 24(a4)              ; 016ABA
        tst.b   124(a4)                 ; 016ABE animation held?
        bpl.w   $014AB8                 ; 016AC2
        jsr     $011BEC.l               ; 016AC6
        clr.l   308(a4)                 ; 016ACC
        jsr     $011BDE.l               ; 016AD0
        tst.b   294(a4)                 ; 016AD6 spawn wanted?
        beq.w   $014B80                 ; 016ADA
        jsr     $01425E.l               ; 016ADE spawn
        ori.b   #$80, $283B(a5)         ; 016AE4 mode hook request
        move.l  #$00014B80, 454(a4)     ; 016AEA resume handler
        movea.l 408(a4), a0             ; 016AF2
        jmp     (a0)                    ; 016AF6
