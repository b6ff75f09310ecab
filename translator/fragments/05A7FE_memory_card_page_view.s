; memory-card page view: A2 at the page's offset in the card window, the page
; and offset numbers as two-digit pairs (palette 5 unless the mode or the
; cursor column is set), then the grid of 8 rows of 4 bytes from $05A896,
; the cursor's cell with palette 5
        org     $05A7FE
        lea     $834000.l, a2           ; 05A7FE card window page 0
        moveq   #0, d0                  ; 05A804
        move.w  320(a4), d0             ; 05A806
        swap    d0                      ; 05A80A
        lsr.l   #6, d0                  ; 05A80C
        adda.l  d0, a2                  ; 05A80E
        moveq   #0, d0                  ; 05A810
        move.w  322(a4), d0             ; 05A812
        add.w   d0, d0                  ; 05A816
        add.w   d0, d0                  ; 05A818
        adda.w  d0, a2                  ; 05A81A
        move.w  24(a4), d2              ; 05A81C
        addi.w  #17, d2                 ; 05A820
        lsl.w   #5, d2                  ; 05A824
        add.w   28(a4), d2              ; 05A826
        addi.w  #$7005, d2              ; 05A82A
        move.b  #$FF, $6054(a5)         ; 05A82E
        tst.w   328(a4)                 ; 05A834
        bne.s   $05A846                 ; 05A838
        tst.w   326(a4)                 ; 05A83A
        bne.s   $05A846                 ; 05A83E
        move.b  #5, $6054(a5)           ; 05A840
        move.w  320(a4), d1             ; 05A846
        move.w  d2, d6                  ; 05A84A
        jsr     $677A.w                 ; 05A84C two-digit writer
        move.w  d6, d2                  ; 05A850
        addq.w  #1, d2                  ; 05A852
        st      $6054(a5)               ; 05A854
        tst.w   328(a4)                 ; 05A858
        bne.s   $05A86A                 ; 05A85C
        tst.w   326(a4)                 ; 05A85E
        bne.s   $05A86A                 ; 05A862
        move.b  #5, $6054(a5)           ; 05A864
        move.w  322(a4), d1             ; 05A86A
        tst.w   328(a4)                 ; 05A86E
        beq.s   $05A876                 ; 05A872
        add.w   326(a4), d1             ; 05A874
        andi.w  #$00FF, d1              ; 05A878
        jsr     $677A.w                 ; 05A87C two-digit writer
        st      $6054(a5)               ; 05A880
        move.w  24(a4), d5              ; 05A884
        addq.w  #1, d5                  ; 05A888
        lsl.w   #5, d5                  ; 05A88A
        add.w   28(a4), d5              ; 05A88C
        addi.w  #$7008, d5              ; 05A890
        moveq   #7, d7                  ; 05A894
        moveq   #3, d6                  ; 05A896 row loop
        move.w  d5, d2                  ; 05A898
        st      $6054(a5)               ; 05A89A byte loop
        tst.w   328(a4)                 ; 05A89E
        beq.s   $05A8BE                 ; 05A8A2
        moveq   #3, d0                  ; 05A8A4
        sub.w   d6, d0                  ; 05A8A6
        cmp.w   324(a4), d0             ; 05A8A8
        beq.s   $05A8BE                 ; 05A8AC
        moveq   #7, d0                  ; 05A8AE
        sub.w   d7, d0                  ; 05A8B0
        cmp.w   326(a4), d0             ; 05A8B2
        beq.s   $05A8BE                 ; 05A8B6
        move.b  #5, $6054(a5)           ; 05A8B8
        bsr.w   $05A346                 ; 05A8BE hex byte at A2
