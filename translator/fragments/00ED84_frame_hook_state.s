; hook state: its own handler, then the call of hook 2 every frame
        org     $00ED84
        move.l  #$0000ED8A, (a4)        ; 00ED84
        movea.l 404(a4), a0             ; 00ED8A
        movea.l 8(a0), a0               ; 00ED8E
