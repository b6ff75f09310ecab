; display object set-up tail: word +96 := 16, the set-up call; handler $050C0C,
; or $050BE4 outside mode 5 when byte A5+$27ED is clear; D0 and +210 cleared
        org     $050BB6
        move.w  #16, 96(a4)             ; 050BB6
        bsr.w   $050C5A                 ; 050BBC
        move.l  #$00050C0C, (a4)        ; 050BC0
        cmpi.b  #5, $2842(a5)           ; 050BC6
        beq.s   $050BDC                 ; 050BCC
        tst.b   $27ED(a5)               ; 050BCE
        beq.s   $050BD6                 ; 050BD2
        rts                             ; 050BD4
        move.l  #$00050BE4, (a4)        ; 050BD6
        moveq   #0, d0                  ; 050BDC
        clr.w   210(a4)                 ; 050BDE
        rts                             ; 050BE2
