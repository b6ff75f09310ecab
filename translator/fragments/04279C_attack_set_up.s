; attack set-up: speed scaling and the hold wait unless bit 7 of +225 is
; set, then the attack attributes (6/36, or 8/38 without button bit 5), the
; attribute look-up, the stored variant and the hold wait before request $0192
        org     $04279C
        move.l  #$000427A2, (a4)        ; 04279C
        tst.b   225(a4)                 ; 0427A2
        bmi.w   $0427B8                 ; 0427A6
        jsr     $1A88C.l                ; 0427AA speed scaling
        tst.b   124(a4)                 ; 0427B0 hold bit
        bpl.w   $042204                 ; 0427B4 frame tail
        move.b  #6, 264(a4)             ; 0427B8
        move.b  #36, 239(a4)            ; 0427BE
        btst    #5, 420(a4)             ; 0427C4
        bne.w   $0427DA                 ; 0427CA
        move.b  #8, 264(a4)             ; 0427CE
        move.b  #38, 239(a4)            ; 0427D4
        jsr     $12CB0.l                ; 0427DA attribute look-up
        move.w  #$00C1, 246(a4)         ; 0427E0
        move.w  $D6(a4), 114(a4)        ; 0427E6
        jsr     $4D50.l                 ; 0427EC animation step
        move.l  #$000427F8, (a4)        ; 0427F2
        tst.b   124(a4)                 ; 0427F8 hold bit
        bpl.w   $042204                 ; 0427FC frame tail
        move.w  #$0192, d0              ; 042800
        jsr     $6AA8.w                 ; 042804 request
