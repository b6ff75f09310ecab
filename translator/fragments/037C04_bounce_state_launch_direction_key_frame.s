; bounce state: launch direction, key frame wait, airborne motion, landing, recover
        org     $037C04
        bne.w   $037C0C                 ; 037C04
        neg.l   80(a4)                  ; 037C08
        move.w  210(a4), 114(a4)        ; 037C0C
        move.w  #$FFFF, 120(a4)         ; 037C12
        jsr     $4D50.l                 ; 037C18
        move.l  #$00037C24, (a4)        ; 037C1E
        tst.b   124(a4)                 ; 037C24
        bpl.w   $0371EA                 ; 037C28
        move.w  #$006A, 246(a4)         ; 037C2C
        move.w  #$0563, d0              ; 037C32
        jsr     $6AA8.w                 ; 037C36
        andi.b  #$7F, 225(a4)           ; 037C3A
        move.w  212(a4), 114(a4)        ; 037C40
        move.w  #$FFFF, 120(a4)         ; 037C46
        jsr     $4D50.l                 ; 037C4C
        move.l  #$00037C58, (a4)        ; 037C52
        tst.b   225(a4)                 ; 037C58
        bpl.w   $037C6C                 ; 037C5C
        ori.b   #$80, 226(a4)           ; 037C60
        move.l  #$00037C6C, (a4)        ; 037C66
        move.l  80(a4), d0              ; 037C6C
        add.l   d0, 24(a4)              ; 037C70
        jsr     $2F34.l                 ; 037C74
        bne.w   $0371EA                 ; 037C7A
        jsr     $00010C04.l             ; 037C7E
        move.w  #$005E, 246(a4)         ; 037C84
        andi.b  #$7F, 226(a4)           ; 037C8A
        move.w  $D6(a4), 114(a4)        ; 037C90
        move.w  #$FFFF, 120(a4)         ; 037C96
        jsr     $4D50.l                 ; 037C9C
        move.l  #$00037CA8, (a4)        ; 037CA2
        tst.b   124(a4)                 ; 037CA8
        bpl.w   $0371EA                 ; 037CAC
        jmp     $0001ADE2.l             ; 037CB0
