; state routine $00FD3A; the frame tail until the animation holds, then
; action 33, or 36 when the other fighter's byte +238 is above 1
        org     $00FCBE
        move.l  #$0000FD3A, 308(a4)     ; 00FCBE
        tst.b   124(a4)                 ; 00FCC6
        bpl.w   $00EB0A                 ; 00FCCA
        clr.l   308(a4)                 ; 00FCCE
        bra.w   $00FD06                 ; 00FCD2
