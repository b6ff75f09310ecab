; height difference of the two sides, at most 255, against the limit of the
; range class (bytes at A6, copied to A5+$6814; 255 above class 3): 0 within, -1 beyond
        org     $026C00
        move.w  32(a3), d0              ; 026C00
        sub.w   32(a4), d0              ; 026C04
        bpl.s   $026C0C                 ; 026C08
        neg.w   d0                      ; 026C0A
        cmpi.w  #$00FF, d0              ; 026C0C
        bls.s   $026C16                 ; 026C10
        move.w  #$00FF, d0              ; 026C12
        moveq   #0, d1                  ; 026C16
        move.b  370(a4), d1             ; 026C18
        cmpi.b  #3, d1                  ; 026C1C
        bgt.s   $026C30                 ; 026C20
        move.l  (a6), $6814(a5)         ; 026C22
        lea     $6814(a5), a6           ; 026C26
        move.b  0(a6,d1.w), d1          ; 026C2A
        bra.s   $026C34                 ; 026C2E
        move.w  #$00FF, d1              ; 026C30
        cmp.w   d1, d0                  ; 026C34
        bhi.s   $026C3C                 ; 026C36
        moveq   #0, d0                  ; 026C38
        rts                             ; 026C3A
        moveq   #-1, d0                 ; 026C3C
        rts                             ; 026C3E
