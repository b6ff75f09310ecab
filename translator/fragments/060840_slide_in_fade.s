; after the arrival: a 64-frame palette fade-in, then the scene count taken back;
; the task ends once the count is negative
        org     $060840
        move.w  #$FFC0, 210(a4)         ; 060840
        move.l  #$0006084C, (a4)        ; 060846
        addq.w  #1, 210(a4)             ; 06084C
        move.w  210(a4), $5928(a5)      ; 060850
        lea     $060898(pc), a0         ; 060856
        jsr     $4478.w                 ; 06085A
        tst.w   210(a4)                 ; 06085E
        bmi.w   $05DDEE                 ; 060862
        subq.w  #1, $5D2(a5)            ; 060866
        move.l  #$00060870, (a4)        ; 06086A
        tst.w   $5D2(a5)                ; 060870
        bpl.w   $05DDEE                 ; 060874
        move.l  #$00002C2C, (a4)        ; 060878
        bra.w   $05DDEE                 ; 06087E
