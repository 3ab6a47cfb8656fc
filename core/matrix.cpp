#include "core/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

int g_matrixError = MATRIX_ERROR_DIMENSION;

constexpr int kWorkCapacity = kMatrixMaxDimension * kMatrixMaxDimension;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

int fail(int code)
{
    g_matrixError = code;
    return 0;
}

double failNaN(int code)
{
    g_matrixError = code;
    return kNaN;
}

// Aliasing is a matter of the records, not of the storage behind them.
bool sameRecord(const Matrix& a, const Matrix& b)
{
    return &a == &b;
}

bool fits(const Matrix& m, int rows, int cols)
{
    return rows >= 0 && cols >= 0 && static_cast<long long>(rows) * cols <= m.capacity;
}

double& at(const Matrix& m, int i, int j)
{
    return m.data[static_cast<long long>(i) * m.cols + j];
}

void setShape(Matrix& m, int rows, int cols)
{
    m.rows = rows;
    m.cols = cols;
}

void copyElements(double* to, const double* from, int count)
{
    if (count > 0 && to != from)
        std::memmove(to, from, sizeof(double) * static_cast<size_t>(count));
}

// Fixed work space of the operations limited to kMatrixMaxDimension.
struct WorkMatrix
{
    double storage[kWorkCapacity];
    Matrix m;
    WorkMatrix()
    {
        m.data = storage;
        m.capacity = kWorkCapacity;
    }
};

int luFactor(Matrix& out, int* permutation, const Matrix& a, int* swapCount)
{
    if (a.rows != a.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    const int n = a.rows;
    if (!sameRecord(out, a)) {
        if (!fits(out, n, n))
            return fail(MATRIX_ERROR_SPACE);
        copyElements(out.data, a.data, n * n);
        setShape(out, n, n);
    }
    if (permutation) {
        for (int i = 0; i < n; ++i)
            permutation[i] = i;
    }
    int swaps = 0;
    for (int k = 0; k < n; ++k) {
        if (permutation) {
            int pivotRow = k;
            double largest = std::fabs(at(out, k, k));
            for (int i = k + 1; i < n; ++i) {
                const double magnitude = std::fabs(at(out, i, k));
                if (magnitude > largest) {
                    largest = magnitude;
                    pivotRow = i;
                }
            }
            if (largest == 0.0)
                return fail(MATRIX_ERROR_SINGULAR);
            if (pivotRow != k) {
                for (int j = 0; j < n; ++j)
                    std::swap(at(out, k, j), at(out, pivotRow, j));
                std::swap(permutation[k], permutation[pivotRow]);
                ++swaps;
            }
        } else if (at(out, k, k) == 0.0) {
            return fail(MATRIX_ERROR_SINGULAR);
        }
        for (int i = k + 1; i < n; ++i) {
            at(out, i, k) /= at(out, k, k);
            for (int j = k + 1; j < n; ++j)
                at(out, i, j) -= at(out, i, k) * at(out, k, j);
        }
    }
    if (swapCount)
        *swapCount = swaps;
    return 1;
}

// inverse = (L U)⁻¹ for the combined factors of luFactor; inverse has room for n × n.
void invertFactors(Matrix& inverse, const Matrix& lu)
{
    const int n = lu.rows;
    setShape(inverse, n, n);
    for (int col = 0; col < n; ++col) {
        // L y = e_col, then U x = y, both in this column of the result.
        for (int i = 0; i < n; ++i) {
            double sum = (i == col) ? 1.0 : 0.0;
            for (int k = 0; k < i; ++k)
                sum -= at(lu, i, k) * at(inverse, k, col);
            at(inverse, i, col) = sum;
        }
        for (int i = n - 1; i >= 0; --i) {
            double sum = at(inverse, i, col);
            for (int k = i + 1; k < n; ++k)
                sum -= at(lu, i, k) * at(inverse, k, col);
            at(inverse, i, col) = sum / at(lu, i, i);
        }
    }
}

using ElementOp = double (*)(double, double);

int elementWise(Matrix& out, const Matrix& a, const Matrix& b, ElementOp op)
{
    if (a.rows != b.rows || a.cols != b.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    if (!fits(out, a.rows, a.cols))
        return fail(MATRIX_ERROR_SPACE);
    const int count = a.rows * a.cols;
    for (int i = 0; i < count; ++i)
        out.data[i] = op(a.data[i], b.data[i]);
    setShape(out, a.rows, a.cols);
    return 1;
}

// out(i, j) = Σ_k left(i, k) right(k, j), where the accessors may read a transpose.
template<typename Left, typename Right>
int product(Matrix& out, const Matrix& a, const Matrix& b, bool shapesFit, int rows, int inner,
            int cols, Left left, Right right)
{
    if (!shapesFit)
        return fail(MATRIX_ERROR_DIMENSION);
    if (sameRecord(out, a) || sameRecord(out, b))
        return fail(MATRIX_ERROR_IN_OUT);
    if (!fits(out, rows, cols))
        return fail(MATRIX_ERROR_SPACE);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k)
                sum += left(i, k) * right(k, j);
            out.data[i * cols + j] = sum;
        }
    }
    setShape(out, rows, cols);
    return 1;
}

} // namespace

// ---- vectors -------------------------------------------------------------

void vec3Zero(Vector3& v)
{
    v = Vector3();
}

void vec3Set(Vector3& v, double x, double y, double z)
{
    v.x = x;
    v.y = y;
    v.z = z;
}

void vec3Copy(Vector3& out, const Vector3& a)
{
    out = a;
}

void vec3Add(Vector3& out, const Vector3& a, const Vector3& b)
{
    vec3Set(out, a.x + b.x, a.y + b.y, a.z + b.z);
}

void vec3Sub(Vector3& out, const Vector3& a, const Vector3& b)
{
    vec3Set(out, a.x - b.x, a.y - b.y, a.z - b.z);
}

void vec3Negate(Vector3& out, const Vector3& a)
{
    vec3Set(out, -a.x, -a.y, -a.z);
}

void vec3Scale(Vector3& out, const Vector3& a, double s)
{
    vec3Set(out, s * a.x, s * a.y, s * a.z);
}

double vec3Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void vec3Cross(Vector3& out, const Vector3& a, const Vector3& b)
{
    vec3Set(out, a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double vec3DistanceSquared(const Vector3& a, const Vector3& b)
{
    Vector3 d;
    vec3Sub(d, a, b);
    return vec3Dot(d, d);
}

void vec3UnitFromTo(Vector3& out, const Vector3& a, const Vector3& b)
{
    Vector3 d;
    vec3Sub(d, b, a);
    vec3Scale(out, d, 1.0 / std::sqrt(vec3Dot(d, d)));
}

// ---- error code ----------------------------------------------------------

int matrixErrorCode()
{
    return g_matrixError;
}

QString matrixErrorText()
{
    switch (g_matrixError) {
    case MATRIX_ERROR_DIMENSION:
        return QStringLiteral("Matrix dimension mismatch!");
    case MATRIX_ERROR_IN_OUT:
        return QStringLiteral("Matrix function input-output error!");
    case MATRIX_ERROR_INDEX:
        return QStringLiteral("Matrix error, index out of range!");
    case MATRIX_ERROR_SPACE:
        return QStringLiteral("Matrix error, not enough allocated space!");
    case MATRIX_ERROR_MAX_DIMENSION:
        return QStringLiteral("Exceeding max matrix dimensions!");
    case MATRIX_ERROR_NOT_POSITIVE_DEFINITE:
        return QStringLiteral("Matrix is not positive definite!");
    case MATRIX_ERROR_SINGULAR:
        return QStringLiteral("Matrix is singular!");
    default:
        return QString();
    }
}

// ---- basic operations ----------------------------------------------------

void matrixInit(Matrix& m, double* storage, int rows, int cols)
{
    m.data = storage;
    m.rows = rows;
    m.cols = cols;
    m.capacity = rows * cols;
}

double* matrixElement(const Matrix& m, int i, int j)
{
    if (i < 0 || i >= m.rows || j < 0 || j >= m.cols) {
        fail(MATRIX_ERROR_INDEX);
        return nullptr;
    }
    return &at(m, i, j);
}

int matrixResize(Matrix& m, int rows, int cols)
{
    if (!fits(m, rows, cols))
        return fail(MATRIX_ERROR_SPACE);
    setShape(m, rows, cols);
    return 1;
}

int matrixZeros(Matrix& m, int rows, int cols)
{
    if (!matrixResize(m, rows, cols))
        return 0;
    std::fill(m.data, m.data + rows * cols, 0.0);
    return 1;
}

int matrixIdentity(Matrix& m, int n)
{
    if (!matrixZeros(m, n, n))
        return 0;
    for (int i = 0; i < n; ++i)
        at(m, i, i) = 1.0;
    return 1;
}

int matrixFromDiagonal(Matrix& m, const double* values, int n)
{
    if (!matrixZeros(m, n, n))
        return 0;
    for (int i = 0; i < n; ++i)
        at(m, i, i) = values[i];
    return 1;
}

int matrixFromArray(Matrix& m, const double* values, int rows, int cols)
{
    if (!fits(m, rows, cols))
        return fail(MATRIX_ERROR_SPACE);
    copyElements(m.data, values, rows * cols);
    setShape(m, rows, cols);
    return 1;
}

void matrixToArray(double* array, const Matrix& a)
{
    copyElements(array, a.data, a.rows * a.cols);
}

int matrixDiagonal(double* array, const Matrix& a)
{
    const int k = std::min(a.rows, a.cols);
    for (int i = 0; i < k; ++i)
        array[i] = at(a, i, i);
    return std::max(k, 0);
}

int matrixCopy(Matrix& out, const Matrix& a)
{
    return matrixFromArray(out, a.data, a.rows, a.cols);
}

int matrixTranspose(Matrix& out, const Matrix& a)
{
    if (sameRecord(out, a))
        return fail(MATRIX_ERROR_IN_OUT);
    if (!fits(out, a.cols, a.rows))
        return fail(MATRIX_ERROR_SPACE);
    const int rows = a.cols;
    const int cols = a.rows;
    setShape(out, rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            at(out, i, j) = at(a, j, i);
    return 1;
}

int matrixAdd(Matrix& out, const Matrix& a, const Matrix& b)
{
    return elementWise(out, a, b, [](double x, double y) { return x + y; });
}

int matrixSub(Matrix& out, const Matrix& a, const Matrix& b)
{
    return elementWise(out, a, b, [](double x, double y) { return x - y; });
}

int matrixScale(Matrix& out, const Matrix& a, double s)
{
    if (!fits(out, a.rows, a.cols))
        return fail(MATRIX_ERROR_SPACE);
    const int count = a.rows * a.cols;
    for (int i = 0; i < count; ++i)
        out.data[i] = s * a.data[i];
    setShape(out, a.rows, a.cols);
    return 1;
}

int matrixIdentityMinus(Matrix& out, const Matrix& a)
{
    if (a.rows != a.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    if (!fits(out, a.rows, a.cols))
        return fail(MATRIX_ERROR_SPACE);
    const int n = a.rows;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.data[i * n + j] = (i == j ? 1.0 : 0.0) - at(a, i, j);
    setShape(out, n, n);
    return 1;
}

int matrixMul(Matrix& out, const Matrix& a, const Matrix& b)
{
    return product(
        out, a, b, a.cols == b.rows, a.rows, a.cols, b.cols,
        [&](int i, int k) { return at(a, i, k); }, [&](int k, int j) { return at(b, k, j); });
}

int matrixMulTransB(Matrix& out, const Matrix& a, const Matrix& b)
{
    return product(
        out, a, b, a.cols == b.cols, a.rows, a.cols, b.rows,
        [&](int i, int k) { return at(a, i, k); }, [&](int k, int j) { return at(b, j, k); });
}

int matrixMulTransA(Matrix& out, const Matrix& a, const Matrix& b)
{
    return product(
        out, a, b, a.rows == b.rows, a.cols, a.rows, b.cols,
        [&](int i, int k) { return at(a, k, i); }, [&](int k, int j) { return at(b, k, j); });
}

int matrixCongruence(Matrix& out, const Matrix& a, const Matrix& b)
{
    if (b.rows != a.cols || b.cols != a.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    if (sameRecord(out, a) || sameRecord(out, b))
        return fail(MATRIX_ERROR_IN_OUT);
    if (!fits(out, a.rows, a.rows))
        return fail(MATRIX_ERROR_SPACE);
    // Summed without an intermediate product, so no work space bounds the size.
    const int m = a.rows;
    const int n = a.cols;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) {
                double row = 0.0;
                for (int l = 0; l < n; ++l)
                    row += at(b, k, l) * at(a, j, l);
                sum += at(a, i, k) * row;
            }
            out.data[i * m + j] = sum;
        }
    }
    setShape(out, m, m);
    return 1;
}

double matrixSumOfSquares(const Matrix& a)
{
    double sum = 0.0;
    const int count = a.rows * a.cols;
    for (int i = 0; i < count; ++i)
        sum += a.data[i] * a.data[i];
    return sum;
}

double matrixTrace(const Matrix& a, int n)
{
    if (n > a.rows)
        return failNaN(MATRIX_ERROR_INDEX);
    if (a.rows != a.cols)
        return failNaN(MATRIX_ERROR_DIMENSION);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += at(a, i, i);
    return sum;
}

int matrixSubBlock(Matrix& out, const Matrix& a, int r0, int r1, int c0, int c1)
{
    if (!(0 <= r0 && r0 <= r1 && r1 < a.rows && 0 <= c0 && c0 <= c1 && c1 < a.cols))
        return fail(MATRIX_ERROR_INDEX);
    if (sameRecord(out, a))
        return fail(MATRIX_ERROR_IN_OUT);
    const int nRows = r1 - r0 + 1;
    const int nCols = c1 - c0 + 1;
    if (!fits(out, nRows, nCols))
        return fail(MATRIX_ERROR_SPACE);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            out.data[i * nCols + j] = at(a, r0 + i, c0 + j);
    setShape(out, nRows, nCols);
    return 1;
}

int matrixSelect(Matrix& out, const Matrix& a, const int* rowIndices, int nRows,
                 const int* colIndices, int nCols)
{
    if (!rowIndices)
        nRows = a.rows;
    if (!colIndices)
        nCols = a.cols;
    if (nRows < 0 || nCols < 0)
        return fail(MATRIX_ERROR_INDEX);
    // An index outside the matrix would read past the caller's storage.
    for (int i = 0; rowIndices && i < nRows; ++i)
        if (rowIndices[i] < 0 || rowIndices[i] >= a.rows)
            return fail(MATRIX_ERROR_INDEX);
    for (int j = 0; colIndices && j < nCols; ++j)
        if (colIndices[j] < 0 || colIndices[j] >= a.cols)
            return fail(MATRIX_ERROR_INDEX);
    if (sameRecord(out, a))
        return fail(MATRIX_ERROR_IN_OUT);
    if (!fits(out, nRows, nCols))
        return fail(MATRIX_ERROR_SPACE);
    for (int i = 0; i < nRows; ++i) {
        const int row = rowIndices ? rowIndices[i] : i;
        for (int j = 0; j < nCols; ++j)
            out.data[i * nCols + j] = at(a, row, colIndices ? colIndices[j] : j);
    }
    setShape(out, nRows, nCols);
    return 1;
}

int matrixSetBlock(Matrix& dst, const Matrix& src, int r0, int c0)
{
    if (r0 < 0 || c0 < 0 || r0 + src.rows > dst.rows || c0 + src.cols > dst.cols)
        return fail(MATRIX_ERROR_INDEX);
    for (int i = 0; i < src.rows; ++i)
        for (int j = 0; j < src.cols; ++j)
            at(dst, r0 + i, c0 + j) = at(src, i, j);
    return 1;
}

int matrixHConcat(Matrix& out, const Matrix& a, const Matrix& b)
{
    if (sameRecord(out, a) || sameRecord(out, b))
        return fail(MATRIX_ERROR_IN_OUT);
    if (a.rows != b.rows)
        return fail(MATRIX_ERROR_DIMENSION);
    if (!fits(out, a.rows, a.cols + b.cols))
        return fail(MATRIX_ERROR_SPACE);
    setShape(out, a.rows, a.cols + b.cols);
    matrixSetBlock(out, a, 0, 0);
    matrixSetBlock(out, b, 0, a.cols);
    return 1;
}

int matrixVConcat(Matrix& out, const Matrix& a, const Matrix& b)
{
    if (sameRecord(out, a) || sameRecord(out, b))
        return fail(MATRIX_ERROR_IN_OUT);
    if (a.cols != b.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    if (!fits(out, a.rows + b.rows, a.cols))
        return fail(MATRIX_ERROR_SPACE);
    setShape(out, a.rows + b.rows, a.cols);
    matrixSetBlock(out, a, 0, 0);
    matrixSetBlock(out, b, a.rows, 0);
    return 1;
}

int matrixBlockDiagonal(Matrix& out, const Matrix& a, const Matrix& b)
{
    if (sameRecord(out, a) || sameRecord(out, b))
        return fail(MATRIX_ERROR_IN_OUT);
    if (!matrixZeros(out, a.rows + b.rows, a.cols + b.cols))
        return 0;
    matrixSetBlock(out, a, 0, 0);
    matrixSetBlock(out, b, a.rows, a.cols);
    return 1;
}

// ---- factorisations and inverses -----------------------------------------

int matrixLu(Matrix& out, int* permutation, const Matrix& a)
{
    return luFactor(out, permutation, a, nullptr);
}

double matrixDeterminant(const Matrix& a)
{
    if (a.rows > kMatrixMaxDimension)
        return failNaN(MATRIX_ERROR_MAX_DIMENSION);
    // Pivoting keeps a zero leading element from passing for a singular matrix;
    // each row swap flips the sign.
    WorkMatrix work;
    int permutation[kMatrixMaxDimension];
    int swaps = 0;
    if (!luFactor(work.m, permutation, a, &swaps))
        return g_matrixError == MATRIX_ERROR_SINGULAR ? 0.0 : kNaN;
    double determinant = (swaps % 2) ? -1.0 : 1.0;
    for (int i = 0; i < work.m.rows; ++i)
        determinant *= at(work.m, i, i);
    return determinant;
}

int matrixInverse(Matrix& out, const Matrix& a)
{
    if (a.rows > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    int permutation[kMatrixMaxDimension];
    if (!luFactor(out, permutation, a, nullptr))
        return 0;
    WorkMatrix work;
    invertFactors(work.m, out);
    // P A = L U, so A⁻¹ = (L U)⁻¹ P: column k goes back to column permutation[k].
    const int n = out.rows;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            at(out, i, permutation[k]) = at(work.m, i, k);
    return 1;
}

int matrixInverseUnpivoted(Matrix& out, const Matrix& a)
{
    if (a.rows > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    if (!fits(out, a.rows, a.rows))
        return fail(MATRIX_ERROR_SPACE);
    WorkMatrix work;
    if (!luFactor(work.m, nullptr, a, nullptr))
        return 0;
    invertFactors(out, work.m);
    return 1;
}

int matrixLdl(Matrix& l, Matrix& d, const Matrix& a)
{
    if (a.rows != a.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    if (sameRecord(l, a) || sameRecord(d, a) || sameRecord(l, d))
        return fail(MATRIX_ERROR_IN_OUT);
    const int n = a.rows;
    if (!fits(l, n, n) || !fits(d, n, n))
        return fail(MATRIX_ERROR_SPACE);
    matrixZeros(d, n, n);
    setShape(l, n, n);
    for (int j = 0; j < n; ++j) {
        at(l, j, j) = 1.0;
        if (at(a, j, j) <= 0.0)
            return fail(MATRIX_ERROR_NOT_POSITIVE_DEFINITE);
        double pivot = at(a, j, j);
        for (int k = 0; k < j; ++k)
            pivot -= at(l, j, k) * at(l, j, k) * at(d, k, k);
        at(d, j, j) = pivot;
        for (int i = j + 1; i < n; ++i) {
            at(l, j, i) = 0.0;
            if (pivot == 0.0)
                return fail(MATRIX_ERROR_NOT_POSITIVE_DEFINITE);
            double sum = at(a, i, j);
            for (int k = 0; k < j; ++k)
                sum -= at(d, k, k) * at(l, i, k) * at(l, j, k);
            at(l, i, j) = sum / pivot;
        }
    }
    return 1;
}

int matrixUdFactor(Matrix& u, Matrix& w, const Matrix& a)
{
    if (a.rows != a.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    // U is written while W still holds the part of A not yet factored.
    if (sameRecord(u, w))
        return fail(MATRIX_ERROR_IN_OUT);
    const int n = a.rows;
    if (!fits(w, n, n) || !fits(u, n, n))
        return fail(MATRIX_ERROR_SPACE);
    if (!sameRecord(w, a)) {
        copyElements(w.data, a.data, n * n);
        setShape(w, n, n);
    }
    // U is triangular: the caller's old contents above the diagonal must not show through.
    matrixZeros(u, n, n);
    for (int k = n - 1; k >= 0; --k) {
        if (at(w, k, k) <= 0.0)
            return fail(MATRIX_ERROR_NOT_POSITIVE_DEFINITE);
        const double root = std::sqrt(at(w, k, k));
        for (int c = 0; c <= k; ++c)
            at(u, k, c) = at(w, k, c) / root;
        for (int r = 0; r < k; ++r)
            for (int c = 0; c <= r; ++c)
                at(w, r, c) -= at(u, k, c) * at(u, k, r);
        const double diagonal = at(u, k, k);
        for (int c = 0; c <= k; ++c)
            at(u, k, c) /= diagonal;
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j)
                at(w, i, j) = 0.0;
    return 1;
}

// ---- estimation steps ----------------------------------------------------

int leastSquares(Matrix& x, Matrix& n, Matrix& g, const Matrix& a, const Matrix& y,
                 const Matrix& w)
{
    if (a.rows > kMatrixMaxDimension || a.cols > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    WorkMatrix t;
    WorkMatrix tw;
    WorkMatrix normal;
    return matrixTranspose(t.m, a) && matrixMul(tw.m, t.m, w) && matrixMul(normal.m, tw.m, a)
           && matrixInverse(n, normal.m) && matrixMul(g, n, tw.m) && matrixMul(x, g, y);
}

int kalmanUpdate(Matrix& x, Matrix& p, Matrix& k, const Matrix& v, const Matrix& r,
                 const Matrix& h)
{
    if (h.rows > kMatrixMaxDimension || h.cols > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    WorkMatrix ph;
    WorkMatrix s;
    WorkMatrix t;
    if (!(matrixMulTransB(ph.m, p, h) && matrixMul(s.m, h, ph.m) && matrixAdd(s.m, s.m, r)
          && matrixInverse(s.m, s.m) && matrixMul(k, ph.m, s.m)))
        return 0;
    // P Hᵀ is no longer needed: its space takes K v, then (I − K H) P.
    if (!(matrixMul(ph.m, k, v) && matrixAdd(x, x, ph.m)))
        return 0;
    return matrixMul(t.m, k, h) && matrixIdentityMinus(t.m, t.m) && matrixMul(ph.m, t.m, p)
           && matrixCopy(p, ph.m);
}

int scalarUpdate(Matrix& x, Matrix& p, double& s, double v, double r, const Matrix& h)
{
    if (h.cols > kMatrixMaxDimension || p.rows > kMatrixMaxDimension
        || p.cols > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    if (h.rows != 1 || p.rows != p.cols || p.cols != h.cols)
        return fail(MATRIX_ERROR_DIMENSION);
    int used[kMatrixMaxDimension];
    int m = 0;
    for (int j = 0; j < h.cols; ++j)
        if (!(at(h, 0, j) == 0.0)) // a value that is not a number takes part
            used[m++] = j;
    WorkMatrix hs;
    WorkMatrix part;
    WorkMatrix gain;
    WorkMatrix product;
    if (!(matrixSelect(hs.m, h, nullptr, 1, used, m) && matrixSelect(part.m, p, used, m, used, m)
          && matrixCongruence(product.m, hs.m, part.m)))
        return 0;
    s = product.m.data[0] + r;
    if (!(matrixSelect(part.m, p, nullptr, p.rows, used, m)
          && matrixMulTransB(gain.m, part.m, hs.m) && matrixScale(gain.m, gain.m, 1.0 / s)
          && matrixScale(product.m, gain.m, v) && matrixAdd(x, x, product.m)))
        return 0;
    WorkMatrix q;
    return matrixSelect(part.m, p, used, m, nullptr, p.cols) && matrixMul(q.m, hs.m, part.m)
           && matrixMul(product.m, gain.m, q.m) && matrixSub(p, p, product.m);
}

int josephUpdate(Matrix& p, const Matrix& k, const Matrix& h, const Matrix& r)
{
    if (h.rows > kMatrixMaxDimension || h.cols > kMatrixMaxDimension)
        return fail(MATRIX_ERROR_MAX_DIMENSION);
    WorkMatrix t;
    WorkMatrix p1;
    WorkMatrix p2;
    return matrixMul(t.m, k, h) && matrixIdentityMinus(t.m, t.m) && matrixCongruence(p1.m, t.m, p)
           && matrixCongruence(p2.m, k, r) && matrixAdd(p, p1.m, p2.m);
}
