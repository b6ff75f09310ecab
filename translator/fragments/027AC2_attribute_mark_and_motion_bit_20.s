; attribute record byte +123 marked, then the completion of command motion bit 20
        org     $027AC2
        move.l  #$00100000, d0          ; 027AC2
        movea.l 422(a4), a0             ; 027AC8
        move.b  #$80, 123(a0)           ; 027ACC
        bra.w   $0267BE                 ; 027AD2
