; debug palette editor: for each of the 16 colours of the copy at A5+$68B4
; its red, green and blue parts as two hexadecimal digits in columns 6, 9
; and 12, one row per colour from row 2
        org     $06288C
        lea     $68B4(a5), a0           ; 06288C
        moveq   #0, d6                  ; 062890
        moveq   #15, d7                 ; 062892
        move.w  (a0)+, d0               ; 062894
        bsr.w   $062B52                 ; 062896
        movem.l d6-d7/a0, -(a7)         ; 06289A
        moveq   #1, d1                  ; 06289E
        move.w  $68AC(a5), d2           ; 0628A0
        move.l  d6, d0                  ; 0628A4
        addi.l  #$70C20000, d0          ; 0628A6
        bsr.w   $062C60                 ; 0628AC
        moveq   #1, d1                  ; 0628B0
        move.w  $68AE(a5), d2           ; 0628B2
        move.l  d6, d0                  ; 0628B6
        addi.l  #$71220000, d0          ; 0628B8
        bsr.w   $062C60                 ; 0628BE
        moveq   #1, d1                  ; 0628C2
        move.w  $68B0(a5), d2           ; 0628C4
        move.l  d6, d0                  ; 0628C8
        addi.l  #$71820000, d0          ; 0628CA
        bsr.w   $062C60                 ; 0628D0
        movem.l (a7)+, d6-d7/a0         ; 0628D4
        addi.l  #$00010000, d6          ; 0628D8
        dbra    d7, $062894             ; 0628DE
        rts                             ; 0628E2
