; jumping move start (request $03D5), two strengths by button bit 4
        org     $047E2E
        jsr     $0001A756.l             ; 047E2E
        move.b  125(a3), 420(a4)        ; 047E34
        move.w  #$3D5, d0               ; 047E3A
        jsr     $6AA8.w                 ; 047E3E
        move.w  #$6B, 246(a4)           ; 047E42
        move.b  #$5, 264(a4)            ; 047E48
        move.b  #$1F, 239(a4)           ; 047E4E
        move.w  #$A9, 210(a4)           ; 047E54
        move.w  #$AB, 212(a4)           ; 047E5A
        move.w  #$AD, 214(a4)           ; 047E60
        move.l  #$00038000, 80(a4)      ; 047E66
        move.l  #$00068000, 88(a4)      ; 047E6E
        move.l  #$0000B800, 92(a4)      ; 047E76
        btst    #4, 420(a4)             ; 047E7E
        bne.w   $047EBE                 ; 047E84
        move.b  #$8, 264(a4)            ; 047E88
        move.b  #$20, 239(a4)           ; 047E8E
        move.w  #$AA, 210(a4)           ; 047E94
        move.w  #$AC, 212(a4)           ; 047E9A
        move.w  #$AE, 214(a4)           ; 047EA0
        move.l  #$00070000, 80(a4)      ; 047EA6
        move.l  #$00088000, 88(a4)      ; 047EAE
        move.l  #$0000B000, 92(a4)      ; 047EB6
        jsr     $00012CB0.l             ; 047EBE
        btst    #0, 49(a4)              ; 047EC4
        bne.w   $047ED2                 ; 047ECA
        neg.l   80(a4)                  ; 047ECE
        move.w  210(a4), 114(a4)        ; 047ED2
        move.w  #$FFFF, 120(a4)         ; 047ED8
        jsr     $4D50.l                 ; 047EDE
        move.l  #$00047EEA, (a4)        ; 047EE4
        tst.b   124(a4)                 ; 047EEA
        bpl.w   $0478B4                 ; 047EEE
        move.w  #$5F2, d0               ; 047EF2
        jsr     $6AA8.w                 ; 047EF6
