; first half of a jumping move start: button pick from A3+125, request $0413, the set-up of two strengths by button bit 5
        org     $04B186
        jsr     $0001A756.l             ; 04B186
        move.b  125(a3), 420(a4)        ; 04B18C
        move.w  #$413, d0               ; 04B192
        jsr     $6AA8.w                 ; 04B196
        move.b  #3, 440(a4)             ; 04B19A
        move.b  #8, 264(a4)             ; 04B1A0
        move.b  #$1E, 239(a4)           ; 04B1A6
        move.w  #$6A, 246(a4)           ; 04B1AC
        move.w  #$8D, 210(a4)           ; 04B1B2
        move.w  #$8F, 212(a4)           ; 04B1B8
        move.w  #$91, 214(a4)           ; 04B1BE
        move.l  #$00038000, 80(a4)      ; 04B1C4
        move.l  #$00080000, 88(a4)      ; 04B1CC
        move.l  #$0000C000, 92(a4)      ; 04B1D4
        btst    #5, 420(a4)             ; 04B1DC
        bne.w   $04B21C                 ; 04B1E2
        move.b  #$0A, 264(a4)           ; 04B1E6
        move.b  #$1F, 239(a4)           ; 04B1EC
        move.w  #$8E, 210(a4)           ; 04B1F2
        move.w  #$90, 212(a4)           ; 04B1F8
        move.w  #$92, 214(a4)           ; 04B1FE
        move.l  #$00068000, 80(a4)      ; 04B204
        move.l  #$00080000, 88(a4)      ; 04B20C
        move.l  #$0000C000, 92(a4)      ; 04B214
        jsr     $00012CB0.l             ; 04B21C
