; the 16 colour words of palette A5+$68AA copied from palette RAM to A5+$68B4
        org     $062B7E
        lea     $400000.l, a0           ; 062B7E
        lea     $68B4(a5), a1           ; 062B84
        move.w  $68AA(a5), d0           ; 062B88
        lsl.w   #5, d0                  ; 062B8C
        adda.w  d0, a0                  ; 062B8E
        move.l  (a0)+, (a1)+            ; 062B90
        move.l  (a0)+, (a1)+            ; 062B92
        move.l  (a0)+, (a1)+            ; 062B94
        move.l  (a0)+, (a1)+            ; 062B96
        move.l  (a0)+, (a1)+            ; 062B98
        move.l  (a0)+, (a1)+            ; 062B9A
        move.l  (a0)+, (a1)+            ; 062B9C
        move.l  (a0)+, (a1)+            ; 062B9E
        rts                             ; 062BA0
