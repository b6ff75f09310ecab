; D6 := 1 when the action variant is 60 or 61, else 0; then the fix-layer
; writer.
        org     $022BF4
        moveq   #0, d6                  ; 022BF4
        cmpi.w  #60, 114(a4)            ; 022BF6
        beq.s   $022C06                 ; 022BFC
        cmpi.w  #61, 114(a4)            ; 022BFE
        bne.s   $022C08                 ; 022C04
        moveq   #1, d6                  ; 022C06
        bsr.w   $022CFE                 ; 022C08
