; Command slot with the button bits $80 in byte +125 of the attribute record, then the command
; merge at $0267BE with D0 = $00400000.
        org     $027B12
        move.l  #$00400000, d0          ; 027B12
        movea.l 422(a4), a0             ; 027B18 attribute record
        move.b  #$80, 125(a0)           ; 027B1C
        bra.w   $0267BE                 ; 027B22 command merge
