; effect: attribute byte +58 from (A0)+58; with $89 there and the parent's
; step 14 it starts moving, otherwise it only animates and displays
        org     $021000
        move.b  58(a0), 58(a4)          ; 021000
        cmpi.b  #$89, 58(a4)            ; 021006
        bne.w   $021500                 ; 02100C
        move.b  206(a4), 209(a4)        ; 021010
        move.l  #$0002101C, (a4)        ; 021016
        movea.l 132(a4), a0             ; 02101C
        cmpi.b  #14, 209(a0)            ; 021020
        bne.w   $021500                 ; 021026
        move.w  #$00B0, 194(a4)         ; 02102A
