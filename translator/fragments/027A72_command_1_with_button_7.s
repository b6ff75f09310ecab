; command 1 entered with button bit 7: its button byte, then the command merge at $0267BE
        org     $027A72
        move.l  #$00040000, d0          ; 027A72
        movea.l 422(a4), a0             ; 027A78
        move.b  #$80, 121(a0)           ; 027A7C
        bra.w   $0267BE                 ; 027A82
