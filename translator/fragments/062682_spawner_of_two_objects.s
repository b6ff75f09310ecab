; spawner of two objects: action bytes and palette groups from the frame
; record, positions from the table at $062708; then the scene count lowered,
; the fade parameters cleared and the task ended
        org     $062682
        moveq   #1, d6                  ; 062682
        moveq   #0, d5                  ; 062684
        lea     $5CB(a5), a2            ; 062686
        lea     $062708(pc), a3         ; 06268A
        move.w  #$C800, d0              ; 06268E
        lea     $0626CA(pc), a0         ; 062692
        jsr     $2BB8.w                 ; 062696 task allocator
        move.b  (a2)+, 113(a1)          ; 06269A
        move.b  3(a2), 218(a1)          ; 06269E
        move.b  d5, 48(a1)              ; 0626A4
        move.w  (a3)+, 24(a1)           ; 0626A8
        move.w  (a3)+, 28(a1)           ; 0626AC
        addq.w  #2, d5                  ; 0626B0
        dbra    d6, $06268E             ; 0626B2
        subq.w  #1, $5D2(a5)            ; 0626B6
        clr.w   $592A(a5)               ; 0626BA
        clr.w   $592C(a5)               ; 0626BE
        clr.w   $592E(a5)               ; 0626C2
        jmp     $2C2C.w                 ; 0626C6 task free
