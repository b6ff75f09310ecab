; jumping move start with two animation sets and a spawned child (requests $0451, $0593)
        org     $04CC0A
        jsr     $0001A756.l             ; 04CC0A
        move.b  121(a3), 420(a4)        ; 04CC10
        move.w  #$451, d0               ; 04CC16
        jsr     $6AA8.w                 ; 04CC1A
        move.w  #$593, d0               ; 04CC1E
        jsr     $6AA8.w                 ; 04CC22
        move.b  #$1, 440(a4)            ; 04CC26
        move.l  #$00050000, 80(a4)      ; 04CC2C
        move.l  #$00080000, 88(a4)      ; 04CC34
        move.l  #$00006D00, 92(a4)      ; 04CC3C
        btst    #0, 49(a4)              ; 04CC44
        bne.w   $04CC52                 ; 04CC4A
        neg.l   80(a4)                  ; 04CC4E
        move.b  #$7, 264(a4)            ; 04CC52
        move.b  #$1A, 239(a4)           ; 04CC58
        jsr     $00012CB0.l             ; 04CC5E
        btst    #4, 420(a4)             ; 04CC64
        beq.w   $04CE4A                 ; 04CC6A
        move.w  #$68, 246(a4)           ; 04CC6E
        move.w  #$80, 210(a4)           ; 04CC74
        move.w  #$82, 212(a4)           ; 04CC7A
        move.w  #$83, 214(a4)           ; 04CC80
        move.w  #$85, 216(a4)           ; 04CC86
        move.w  #$87, 194(a4)           ; 04CC8C
        move.w  #$89, 196(a4)           ; 04CC92
        move.w  210(a4), 114(a4)        ; 04CC98
        move.w  #$FFFF, 120(a4)         ; 04CC9E
        jsr     $4D50.l                 ; 04CCA4
        move.l  #$0004CCB0, (a4)        ; 04CCAA
        tst.b   125(a4)                 ; 04CCB0
        bpl.w   $04CCDC                 ; 04CCB4
        andi.b  #$7F, 125(a4)           ; 04CCB8
        andi.b  #$7F, 209(a4)           ; 04CCBE
        andi.b  #$FB, 226(a4)           ; 04CCC4
        lea     $04CD28(pc), a0         ; 04CCCA
        nop                             ; 04CCCE
        bsr.w   $04CDF6                 ; 04CCD0
