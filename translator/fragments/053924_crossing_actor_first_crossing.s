; crossing actor: landed at the left edge, the first crossing starts (its
; stages are the code at $053942)
        org     $053924
        bmi.w   $052AB0                 ; 053924 still in the air
        move.w  #245, 24(a4)            ; 053928
        move.w  #11, 114(a4)            ; 05392E
        move.l  #$00000300, 194(a4)     ; 053934
        move.l  #$00053942, (a4)        ; 05393C
