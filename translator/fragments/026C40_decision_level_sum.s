; decision level: the stored level when bit 0 of $100001 is set; otherwise the
; row byte of $026CBA picked by $022A4E, plus the row, the time and vitality
; shares, the bonus or side-block count, +1 above action 26; clamped to 15
        org     $026C40
        moveq   #0, d1                  ; 026C40
        move.b  $5AF6(a5), d1           ; 026C42
        btst    #0, -$7FFF(a5)          ; 026C46
        bne.w   $026CB2                 ; 026C4C keep the stored level
        bsr.w   $022A4E                 ; 026C50
        moveq   #0, d1                  ; 026C54
        move.b  $5B4C(a5), d1           ; 026C56
        add.w   d1, d1                  ; 026C5A
        add.w   d1, d1                  ; 026C5C
        lea     $026CBA(pc), a0         ; 026C5E
        movea.l (a0,d1.w), a0           ; 026C62
        adda.w  d0, a0                  ; 026C66
        moveq   #0, d1                  ; 026C68
        move.b  (a0), d1                ; 026C6A
        add.b   $5B4C(a5), d1           ; 026C6C
        bsr.w   $026D32                 ; 026C70 time share
        add.w   d0, d1                  ; 026C74
        bsr.w   $026D6A                 ; 026C76 vitality share
        add.w   d0, d1                  ; 026C7A
        moveq   #0, d0                  ; 026C7C
        move.b  $27ED(a5), d0           ; 026C7E
        btst    #0, $2842(a5)           ; 026C82
        beq.s   $026C9A                 ; 026C88
        move.b  $2845(a5), d0           ; 026C8A first side block count
        btst    #0, 368(a4)             ; 026C8E
        beq.s   $026C9A                 ; 026C94
        move.b  $2856(a5), d0           ; 026C96 second side block count
        cmpi.b  #26, 112(a4)            ; 026C9A
        bls.s   $026CA4                 ; 026CA0
        addq.w  #1, d0                  ; 026CA2
        add.w   d0, d1                  ; 026CA4
        cmpi.w  #15, d1                 ; 026CA6
        bls.s   $026CAE                 ; 026CAA
