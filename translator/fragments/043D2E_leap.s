; leap: started from the move test (D0 = 1 hands over to the short action);
; the action's codes, a random speed long from $0440B2, 4.0 across for 48 or
; 60 counted frames (61 or 49 with the last), then the landing animation
        org     $043D2E
        jmp     $01AF1C.l               ; 043D2E
        cmpi.w  #1, d0                  ; 043D34
        beq.w   $043ED2                 ; 043D38
        jsr     $01A756.l               ; 043D3C
        move.b  129(a3), 420(a4)        ; 043D42
        move.b  #1, 265(a4)             ; 043D48
        move.b  #11, 264(a4)            ; 043D4E
        move.b  #59, 239(a4)            ; 043D54
        jsr     $012CB0.l               ; 043D5A
        move.b  #6, 440(a4)             ; 043D60
        move.w  #118, 246(a4)           ; 043D66
        move.w  #162, 212(a4)           ; 043D6C
        move.w  #164, $D6(a4)           ; 043D72
        move.w  #163, 216(a4)           ; 043D78
        move.w  #165, 194(a4)           ; 043D7E
        move.w  #189, 196(a4)           ; 043D84
        move.l  #$00028000, 198(a4)     ; 043D8A
        jsr     $002B2C.l               ; 043D92 random byte
        divu.w  #7, d0                  ; 043D98
        swap    d0                      ; 043D9C remainder
        add.w   d0, d0                  ; 043D9E
        add.w   d0, d0                  ; 043DA0
        lea     $0440B2.l, a0           ; 043DA2
        move.l  0(a0,d0.w), 202(a4)     ; 043DA8
        move.l  #$00A100A0, d0          ; 043DAE
        move.l  #$00040000, 80(a4)      ; 043DB4
        move.w  #$F000, 84(a4)          ; 043DBC
        btst    #0, 228(a4)             ; 043DC2 the variant?
        beq.w   $043DEA                 ; 043DC8
        move.l  #$00A700A6, d0          ; 043DCC
        move.w  #168, 212(a4)           ; 043DD2
        move.w  #170, $D6(a4)           ; 043DD8
        move.w  #169, 216(a4)           ; 043DDE
        move.w  #188, 194(a4)           ; 043DE4
        move.w  #48, 50(a4)             ; 043DEA count
        btst    #4, 420(a4)             ; 043DF0
        bne.w   $043E02                 ; 043DF6
        move.w  #60, 50(a4)             ; 043DFA
        swap    d0                      ; 043E00
        move.w  d0, 210(a4)             ; 043E02
        btst    #0, 49(a4)              ; 043E06 facing
        bne.w   $043E18                 ; 043E0C
        neg.l   80(a4)                  ; 043E10
        neg.l   198(a4)                 ; 043E14
        andi.b  #$BF, 225(a4)           ; 043E18
        movea.l 182(a4), a0             ; 043E1E the other side
        andi.b  #$BF, 225(a0)           ; 043E22
        move.l  #$000440FE, 412(a4)     ; 043E28
        move.l  #$00044184, 416(a4)     ; 043E30
        move.w  210(a4), 114(a4)        ; 043E38
        move.w  #$FFFF, 120(a4)         ; 043E3E
        jsr     $004D50.l               ; 043E44
        move.l  #$00043E50, (a4)        ; 043E4A
        tst.b   124(a4)                 ; 043E50
        bpl.w   $043424                 ; 043E54
        jsr     $010CC6.l               ; 043E58 pending action
        andi.b  #$7F, 225(a4)           ; 043E5E
        andi.b  #$FB, 226(a4)           ; 043E64
        move.w  212(a4), 114(a4)        ; 043E6A
        move.l  #$00043E76, (a4)        ; 043E70
        tst.b   225(a4)                 ; 043E76 ended early?
        bmi.w   $043EA4                 ; 043E7A
        move.l  80(a4), d0              ; 043E7E
        add.l   d0, 24(a4)              ; 043E82
        subq.w  #1, 50(a4)              ; 043E86
        bpl.w   $043424                 ; 043E8A
        move.w  $D6(a4), 216(a4)        ; 043E8E
        jsr     $014A3C.l               ; 043E94
        jsr     $017316.l               ; 043E9A
        bra.s   $043EAA                 ; 043EA0
        filler  2                       ; 043EA2
        jsr     $014A3C.l               ; 043EA4
        move.w  216(a4), 114(a4)        ; 043EAA
        jsr     $004D50.l               ; 043EB0
        move.l  #$00043EBC, (a4)        ; 043EB6
        jsr     $01A88C.l               ; 043EBC speed scaling
        tst.b   124(a4)                 ; 043EC2
        bpl.w   $043424                 ; 043EC6
        andi.b  #$EF, 228(a4)           ; 043ECA
        bra.s   $043EDC                 ; 043ED0
        move.b  129(a3), 121(a3)        ; 043ED2 the short action instead
        bra.w   $043512                 ; 043ED8
        jmp     $01ADE2.l               ; 043EDC
