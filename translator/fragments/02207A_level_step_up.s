; Level word +194 up by 32 into the horizontal scale byte +46; at 255 both
; stay at the top and D0 := -1.
        org     $02207A
        moveq   #0, d0                  ; 02207A
        addi.w  #32, 194(a4)            ; 02207C
        move.b  195(a4), 46(a4)         ; 022082
        cmpi.w  #255, 194(a4)           ; 022088
        blt.s   $02209E                 ; 02208E
        move.b  #$FF, 46(a4)            ; 022090
        move.w  #$00FF, 194(a4)         ; 022096
        moveq   #-1, d0                 ; 02209C
        rts                             ; 02209E
