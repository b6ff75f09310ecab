; Table of 4-byte entries at A3 (D4.w bytes): every later entry whose first
; word repeats an earlier non-zero one is cleared; nothing while the
; backup-RAM word $D00060 is set.
        org     $C12044
        tst.w   -$7FA0(a4)              ; C12044
        bne.w   $C12072                 ; C12048
        moveq   #0, d7                  ; C1204C
        move.w  d4, d2                  ; C1204E
        subq.w  #4, d2                  ; C12050
        move.w  0(a3,d7.w), d0          ; C12052
        beq.w   $C1206C                 ; C12056
        move.w  d7, d1                  ; C1205A
        cmp.w   4(a3,d1.w), d0          ; C1205C
        bne.s   $C12066                 ; C12060
        clr.w   4(a3,d1.w)              ; C12062
        addq.w  #4, d1                  ; C12066
        cmp.w   d2, d1                  ; C12068
        bne.s   $C1205C                 ; C1206A
        addq.w  #4, d7                  ; C1206C
        cmp.w   d2, d7                  ; C1206E
        bne.s   $C12052                 ; C12070
        rts                             ; C12072
